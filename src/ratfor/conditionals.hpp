// "if" and "where", which become the block constructs of Fortran:
//
//     if (a) s1;             IF (a) THEN           where (m) v = 1;     WHERE (m)
//     else if (b) s2;          s1                  elsewhere v = 0;       v = 1
//                            ELSE IF (b) THEN                           ELSE WHERE
//                              s2                                         v = 0
//                            ENDIF                                      ENDWHERE

#pragma once

namespace mavo::ratfor {

void x_if();
void x_where();

}  // namespace mavo::ratfor

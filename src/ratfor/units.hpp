// Program units and derived types, whose braces become an END statement, and the statements that
// depend on the unit they are in:
//
//     function twice(n)          function twice(n)
//       integer n;                 integer n
//     {                            twice = 2*n
//       return 2*n;                RETURN
//     }                          END

#pragma once

namespace mavo::ratfor {

void x_program();
void x_module();
void x_subroutine();
void x_function();
void x_blockdata();
void x_interface();

// "block data"; before anything else "block" is an ordinary name.
void x_block();

// The definition of a type; before a '(' "type" is part of a declaration.
void x_type();

void x_contains();
void x_return();

}  // namespace mavo::ratfor

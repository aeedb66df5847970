// How the grammar lays out Fortran and Ratfor.

#include "formatter/grammar/layout.hpp"

namespace mavo::test::grammar {
namespace {

// Option -b adds the `\Qblock` numbers that show which lines belong together: `if`, `else if`,
// `else` and `end if` of one block share a number. In the loop case, label 100 ends both loops, so
// its line returns to the outermost level with number 1, the outer loop's. Label 10 ends none and
// leaves the indentation alone. The next loop gets 3, since a number is not used again after its
// block has closed.
const LayoutCase kFortran77[] = {
    {"exponents take their arguments along", "      x = a**f(i) + b**(-2)",
     R"(x=a\EE{f(i)}+b\EE{({-}2)})"},
    {"units and declarations", R"(      subroutine s(a)
      implicit real*8 (a-h)
      character*4 c, d
      common /b/ x, y
      data x /1/
      return
      end
      block data
      end)",
     R"(subroutine s(a)
  implicit real{*8}\,(a-h)
  character{*4} c, d
  common  {/}b{/} x, y
  data  x{/}1{/}

  return
end

block data
end)"},
    {"block and logical if", R"(      if (a) then
      if (b) x = 1
      else if (c) then
      if (d) go to 5
      else
      call f
      end if)",
     R"(if\,(a) then\Qblock{1}
  if\,(b) x=1
else if\,(c) then\Qblock{1}
  if\,(d) go to 5
else\Qblock{1}
  call f
end if\Qblock{1})",
     "-b"},
    {"one label ends two loops, another none", R"(      do 100 i = 1, n
      do 100 j = 1, n
10    x = 1
100   continue
      do k = 1, 2
      enddo)",
     R"(do 100 i=1,\ n\Qblock{1}
  do 100 j=1,\ n\Qblock{2}
    \Qlbl{10\Colon\ }x=1
\Qlbl{100\Colon\ }continue\Qblock{1}
do k=1,\ 2\Qblock{3}
enddo\Qblock{3})",
     "-b"},
    {"labels on a line of their own", "      x = 1\n10    y = 2", "x=1\n\n10\\Colon\\\ny=2", "-n:"},
    {"input and output", "      write (6, *) a, b\n      print *, c\n      assign 5 to k",
     R"(write\,(6,\ *) a, b
print *, c
assign 5 to k)"},
    {"a format statement ends where its line does", "   10 format (i3 / 2e12.4)\n      x = 1",
     R"(\Qlbl{10\Colon\ }format\,(i3/2e12.4)
x=1)"},
};

// The options of a case follow the language, so `-b` or `-n:` changes the layout of that case
// alone.
TEST(FortranRules, LayOutFortran77) {
  for (const LayoutCase& c : kFortran77) expect_layout("-n", c);
}

// Many of these cases use keywords as plain names, behind `%` or in a declaration. Their
// surroundings show whether the grammar was misled: if `json%type` opened a block or `json%end`
// closed one, `y = 2` would not stand at the left margin. In declarations the names after the
// first count too, as `exit` does behind an initial value. `case` goes back to the level of its
// `select case`, and only the statements below it are indented.
const LayoutCase kFortran90[] = {
    {"module", R"(module m
use n, only: k
private
type, public :: t
real, pointer :: p
end type t
interface operator(+)
function f(a)
real(8) a
end function f
end interface
end module m)",
     R"(module m
use  n,  only:k
private
  type, public:: t
    real, pointer::p
  end type t
  interface operator ({\optrue+\opfalse})
    function f(a)
      real\,(8) a
    end function f
  end interface
end module m)"},
    {"where and a named loop",
     "o: do while (a)\nwhere (b)\nx = 1\nelsewhere\nx = 2\nend where\nend do o",
     R"(\Qlbl{o\Colon\ }do while (a)
  where\,(b)
    x=1
  elsewhere
    x=2
  end where
end do o)"},
    {"select case", "do\nselect case (i)\ncase (1)\nx = 1\ncase default\nx = 2\nend select\nend do",
     "do\n  select case\\,(i)\n  case (1)\n    x=1\n  case default\n    x=2\n  end select\nend do"},
    {"ends written as one word", "where (b)\nx = 1\nendwhere\nselect case (i)\ny = 2\nendselect",
     "where\\,(b)\n  x=1\nendwhere\nselect case\\,(i)\n  y=2\nendselect"},
    {"array sections", "a(:, 1) = b(2:) + c(1:n)", R"(a(:,\ 1)=b(2:\,)+c(1:n))"},
    {"a component is named by no keyword",
     "x = 1\ncall json%print(1)\nread (5, *) json % write\njson%type = json%end + a%stop\ny = 2",
     R"(x=1
call json\MODprint(1)
read\,(5,\ *) json\MODwrite
json\MODtype=json\MODend+a\MODstop
y=2)"},
    {"a declared name is no keyword, in a type",
     "type point\ninteger :: print = 0\nreal :: stop\ninteger :: type\ninteger :: read, write\n"
     "logical :: exit\nend type point",
     R"(type point
  integer::print=0
  real::stop
  integer::type
  integer::read, write
  logical::exit
end type point)"},
    {"a declared name is no keyword, in a unit",
     "subroutine s(x)\ninteger, intent(in) :: print\ncharacter(len=10) :: read\n"
     "real, dimension(3) :: result\nreal :: result(3), a(n) = sum(b), exit\nend subroutine s",
     R"(subroutine s(x)
  integer, intent\,(in)::print
  character\,(len=10)::read
  real, dimension\,(3)::result
  real::result(3), a(n)=sum(b), exit
end subroutine s)"},
};

// In this free form the end of a line ends the statement, so the code needs no semicolons and no
// leading blanks.
TEST(FortranRules, LayOutFortran90) {
  for (const LayoutCase& c : kFortran90) expect_layout("-n9 -n&", c);
}

// Braces stand one level in, together with the statements between them, while the declarations
// ahead of a unit's body stand two levels in. A `repeat` may end with `until` or do without it:
// the statement after `repeat z;` needs no closing word. In a switch, `case` and `default` return
// to the level of `switch` and are set off by an empty line, except that the code ahead of the
// first `case` is indented like any other.
const LayoutCase kRatfor[] = {
    {"unit", "subroutine s(a) real a; { if (a) x; else y; }", R"(subroutine s(a)
    real a;
  {
  if\,(a)
    x;
  else
    y;
  })"},
    {"loops", "do i = 1, n { x; } repeat y; until (b); repeat z;", R"(do i=1,\ n
  {
  x;
  }
repeat
  y;
until\,(b)
  ;
repeat
  z;)"},
    {"switch", "switch (i) { x; case 1: y; default: break; }", R"(switch\,(i)
  {
  x;

case 1\Colon\
  y;

default\Colon\
  break;
  })"},
    {"a declared name is no keyword", "subroutine s(a)\ninteger :: print, i; real :: stop;\n{ x; }",
     R"(subroutine s(a)
    integer::print, i;
    real::stop;
  {
  x;
  })"},
};

// Without `-r;` a statement ends at its own semicolon and line breaks mean nothing, which is why
// most of the cases can be written on one line.
TEST(FortranRules, LayOutRatfor) {
  for (const LayoutCase& c : kRatfor) expect_layout("-r", c);
}

// Where lines end statements, a head ends with its line and the semicolons left over vanish.
const LayoutCase kRatforLineEnds[] = {
    {"unit",
     "subroutine s(a)\nreal a\n{\nwhile (a > 0)\n  a = a - 1\nif (a)\n  x = 1\nelse\n  x = 2\n}",
     R"(subroutine s(a);

real a
  {
  while\,(a>0)
    a=a-1;
  if\,(a)
    x=1;
  else
    x=2;
  })"},
    {"loop head of one line", "for (i = 1; i < 3; i = i + 1)\n  y = i\n;\nz = 0;",
     "for\\,(i=1; i<3; i=i+1)\n  y=i;\nz=0;"},
};

// The command line's "-r;" counts as much as the document's.
TEST(FortranRules, LayOutRatforWithLineEnds) {
  // In the loop case the line that holds only `;` leaves no trace, so `z=0;` follows `y=i;`
  // directly. The semicolons inside the `for` head belong to its syntax and stay.
  for (const LayoutCase& c : kRatforLineEnds) expect_layout("-r -r;", c);
}

// Blocks go on from section to section, and to any depth.
TEST(FortranRules, BlocksKeepTheirNumbers) {
  // Section 1 opens 60 blocks and closes none. The two `endif` lines in section 2 can get their
  // numbers only if the stack of open blocks outlives the section and holds at least 60 entries.
  const Typeset result =
      format_document("-n -b", "@ Open.\n@a\n" + repeat("      if (a) then\n", 60) +
                                   "@ Close.\n@a\n      endif\n      endif\n");
  // The innermost block closes first, hence 60 before 59. Only the last code part is looked at,
  // and page_of starts it at level 0, so the depth reached in section 1 does not show as blanks.
  EXPECT_EQ(page_of(result.tex), "endif\\Qblock{60}\nendif\\Qblock{59}");
}

}  // namespace
}  // namespace mavo::test::grammar

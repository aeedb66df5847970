// How the grammar lays out C and C++.

#include "formatter/grammar/layout.hpp"

namespace mavo::test::grammar {
namespace {

const LayoutCase kC[] = {
    {"unary and binary operators", "x = -a * *p++ & -b;", R"(x={-}a*{*}p\PP\ \amp\ {-}b;)"},
    {"a comment cannot stand in the braces of an operator", "x = - /*c*/ a;", "x=- \\QC{c}\na;"},
    {"conditional and calls", "x = a ? f() : g(b, c);", R"(x=a\?f(\;):g(b,\ c);)"},
    {"casts and sizeof", "p = (char *) q + sizeof(int);", R"(p=(char *)\,q+sizeof(int);)"},
    {"subscripts", "a[i] = 0;", "a[i]=0;"},
    {"subscripts as a macro", "a[i] = 0;", R"(a\QXA{i}=0;)", "-W["},
    {"words as operators", "$UNOP_ a $_BINOP_ b;", R"(\UNOP\_\ a\ \\_BINOP\_\ b;)"},
    {"if chain", "if (a) x; else if (b) y; else { z; }", R"(if\,(a)
  x;
else if\,(b)
  y;
else
  {
  z;
  })"},
    {"else belongs to the inner if", "if (a) if (b) x; else y; z;", R"(if\,(a)
  if\,(b)
    x;
  else
    y;
z;)"},
    {"loops", "for (i = 0; i < n; i++) x; while (p) ; do y; while (q);", R"(for\,(i=0; i<n; i\PP)
  x;
while\,(p)
  ;
do
  y;
while\,(q);)"},
    {"switch", "switch (c) { case 1: case 2: x; break; default: return y; }", R"(switch\,(c)
  {

case 1:
case 2:
  x;
  break;

default:
  return y;
  })"},
    {"declarations stand apart", "static int a, *b; const char c = 1; x;", R"(static int a, *b;
const char c=1;

x;)"},
    {"a qualifier belongs to the struct, union or enum after it",
     "static const struct s t = {1, 2}; extern const union u v[]; struct s *const r = 0;",
     R"(static const struct s t={1,\ 2};
extern const union u v[\;];
struct s *const\ r=0;)"},
    {"a qualified struct declared in a block", "void g(void) { const struct s *p = 0; x = 1; }",
     R"(void g(void)
  {
  const struct s *p=0;

  x=1;
  })"},
    {"a qualified struct as the last declaration of a block",
     "void g(void) { const struct s *p = 0; }", R"(void g(void)
  {
  const struct s *p=0;
  })"},
    {"functions", "int f(int a, char *b) { return a; } g(c) long c; {}", R"(int f(int a,\ char *b)
  {
  return a;
  }

g(c)
    long c;
  {\,})"},
    {"a qualified struct, union or enum as the first parameter",
     "int f(const struct s *p) { return p->x; } int g(volatile struct s *q, const union u *r);"
     " int h(const enum e x);",
     R"(int f(const struct s *p)
  {
  return p\MGx;
  }

int g(volatile struct s *q,\ const union u *r);
int h(const enum e x);)"},
    {"a qualified struct returned",
     "const struct s *find(const char *name) { return 0; } static const struct s *first(void);",
     R"(const struct s *find(const char *name)
  {
  return 0;
  }

static const struct s *first(void);)"},
    {"a typedef makes a type word", "typedef struct s { int a; } T; T *p;", R"(typedef struct s
  {
  int a;
  } T;
T *p;)"},
    {"a typedef of a qualified struct", "typedef const struct s *ptr; ptr p;",
     "typedef const struct s *ptr;\nptr p;"},
    {"a tag that its typedef makes a type word",
     "typedef struct node { struct node *next; int v; } node; struct node *p;",
     R"(typedef struct node
  {
  struct node *next;
  int v;
  } node;
struct node *p;)"},
    {"tags made type words before their definitions",
     "typedef struct list list; struct list { list *next; }; typedef enum e e; enum e { A, B };",
     R"(typedef struct list list;
struct list
  {
  list *next;
  };
typedef enum e e;
enum e
  {
  A,\ B
  };)"},
    {"initialiser", "int a[] = {1, 2,};", R"(int a[\;]={1,\ 2,};)"},
    {"preprocessor lines do not disturb the code", "#define F(a) a+1\nif (a)\n#if B\nx;\n#endif",
     R"(\#define F(a) a+1
if\,(a)
\#if B
  x;
\#endif)"},
    {"a condition that is no one expression is still a line of its own",
     "int f(void) {\n#if defined(A) && defined(B)\nx = 1;\n#elif A && B\nx = 2;\n#endif\ny;\n}",
     R"(int f(void)
  {
\#if defined\ (A) \QWdefined\ (B)
  x=1;
\#elif A \QWB
  x=2;
\#endif
  y;
  })"},
    {"comparisons in a condition",
     "if (a) {\n#if A > 2\nx;\n#endif\n#if A == 1 && B\ny;\n#endif\n}",
     R"(if\,(a)
  {
\#if A >2
  x;
\#endif
\#if A \QS1 \QWB
  y;
\#endif
  })"},
    {"words of a pragma and of an error",
     "x;\n#pragma GCC visibility push(default)\n#error this is wrong.\ny;", R"(x;
\#pragma GCC visibility push(default)
\#error this is wrong.
y;)"},
};

TEST(CRules, LayOutC) {
  for (const LayoutCase& c : kC) expect_layout("-c", c);
}

const LayoutCase kCpp[] = {
    {"declarations are statements", "x; int &a = b; y;", "x;\nint\\amp a=b;\ny;"},
    {"a qualified struct, union or enum",
     "int f(const union u *p) { const enum e x = A; return 0; }"
     " typedef const struct s *ptr; static const class c t;",
     R"(int f(const union u {*}p)
  {
  const enum e x=A;
  return 0;
  }

typedef const struct s {*}ptr;
static const class c t;)"},
    {"class", "class A {}; class B : public A { private: virtual void f(); };", R"(class A
  {\,};
class B : public A
  {

private:
  virtual void f(\;);
  };)"},
    {"template", "template <class T> T f(T a); x = a < b;", R"(template \QLA class T\QRA
T f(T a);
x=a<b;)"},
    {"operators", "int operator+(int a); int operator()(int b);", R"(int operator {+}(int a);
int operator (\,)(int b);)"},
    {"namespace and linkage", R"(namespace n { extern "C" int a; })", R"(namespace n
  {
  extern \.{"C"} int a;
  })"},
    {"new, delete and a cast as a call", "p = new q; delete p; x = int(y);", R"(p=new q;
delete p;
x=int\,(y);)"},
};

TEST(CRules, LayOutCpp) {
  for (const LayoutCase& c : kCpp) expect_layout("-c++", c);
}

// Preprocessor lines among the branches of an if. The code of each row is written one line of its
// page to a line. Without its preprocessor lines it has the page that the grammar gives it; with
// them, each of them stands on a line of its own, at the margin, where it stands in the code.
struct BranchesCase {
  std::string_view name;
  std::string_view code;
};

std::string joined(const Words& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  if (!text.empty()) text.pop_back();
  return text;
}

void expect_lines_apart(std::string_view language, const BranchesCase& c) {
  SCOPED_TRACE(c.name);
  Words rest;
  Words directives;                 // As the page shows them.
  std::vector<std::size_t> places;  // Of the directives, among the lines of the page.
  for (const std::string& line : split_lines(c.code)) {
    if (line.starts_with('#')) {
      places.push_back(rest.size() + places.size());
      directives.push_back("\\" + line);
    } else {
      rest.push_back(line);
    }
  }
  const Typeset without = format_code("-1 " + std::string(language), joined(rest));
  ASSERT_THAT(without.run.console, HasSubstr("No errors were found."));
  Words page = split_lines(page_of(without.tex));
  ASSERT_EQ(page.size(), rest.size()) << without.tex;
  for (std::size_t i = 0; i < places.size(); ++i) {
    page.insert(page.begin() + static_cast<std::ptrdiff_t>(places[i]), directives[i]);
  }
  const std::string expected = joined(page);
  expect_layout(language, {.name = c.name, .code = c.code, .page = expected});
}

const BranchesCase kBranchesApart[] = {
    {"an else that some builds have", R"(void f(int x)
{
  if (x)
    a = 1;
#ifdef W
  else
    a = 3;
#endif
  b = 2;
})"},
    {"braced branches and lines in a row", R"(if (x)
  {
  a = 1;
  }
#ifdef W
#ifndef V
else
  {
  a = 3;
  }
#endif
#endif
b = 2;)"},
    {"else if, with #else between the branches", R"(if (x)
  a = 1;
#ifdef W
else if (y)
  a = 2;
#else
else if (z)
  a = 3;
#endif
else
  a = 4;)"},
    {"lines before the statement and before the else", R"(if (x)
#ifdef W
  a = 1;
#endif
else
  a = 3;)"},
    {"the else of an inner if", R"(if (a)
  if (x)
    a = 1;
#if W
  else
    a = 3;
#endif)"},
};

TEST(CRules, PreprocessorLinesBetweenBranches) {
  for (const BranchesCase& c : kBranchesApart) {
    expect_lines_apart("-c", c);
    expect_lines_apart("-c++", c);
  }
  expect_lines_apart("-c++", {"words of C++ in the branches", R"(if (p)
  delete p;
#ifndef NDEBUG
else
  throw std::logic_error("no p");
#endif)"});
}

}  // namespace
}  // namespace mavo::test::grammar

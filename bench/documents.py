"""The documents that the benchmark runs on. The same arguments always give the same text."""

import random

COMMENTARY = "This step folds the next sample into the running |total|, and keeps it in range.\n"

C_STEP = """\
static long step_{n}(const long *samples, int count, long total)
{{
  int i; /* walks the samples */
  for (i = 0; i < count; i++) {{
    if (samples[i] % {k} == 0 && total < LIMIT)
      total += samples[i] * {n} + scale_{k};
    else
      total -= (samples[i] >> 2) - offset_{k};
  }}
  while (total > LIMIT) total /= 3;
  report("step {n}", total);
  return total;
}}
"""

FORTRAN_STEP = """\
      subroutine s{n}(sample, count, total)
      integer count, i
      real sample(count), total
C     Walk the samples.
      do i = 1, count
        if (sample(i) .gt. {k}.0 .and. total .lt. 1.0e6) then
          total = total + sample(i) * {n}
     &          + sqrt(abs(total))
        else
          total = total - sample(i) / 4.0
        end if
      end do
      end
"""

RATFOR_STEP = """\
subroutine s{n}(sample, count, total)
{{
  integer count, i;
  real sample(count), total;
  for (i = 1; i <= count; i++) {{
    if (sample(i) > {k}.0 && total < 1.0e6) total += sample(i) * {n};
    else if (total > 2.0e6) break;
  }}
  switch (count) {{
    case 1: total = 0; break;
    default: while (total > 1.0e6) total = total / 3;
  }}
}}
"""

LANGUAGES = {"c": ("@c", C_STEP), "fortran": ("@n", FORTRAN_STEP), "ratfor": ("@r", RATFOR_STEP)}

# Few enough that no one section is large.
MODULES_IN_A_CHAPTER = 100


def code(language, sections):
    """The pieces of code of a document, one for each section."""
    return [LANGUAGES[language][1].format(n=n, k=n % 97 + 2) for n in range(sections)]


def document(language, sections, names="shuffled"):
    """Each section has a module, whose names come "shuffled" or "sorted", or are all "one"."""
    numbers = list(range(sections))
    if names == "shuffled":
        random.Random(1).shuffle(numbers)
    titles = [f"@<Take step {0 if names == 'one' else n:05} of the sum@>" for n in numbers]

    text = [LANGUAGES[language][0] + "\n"]
    for n, piece in enumerate(code(language, sections)):
        if n % MODULES_IN_A_CHAPTER == 0:
            used = titles[n : n + MODULES_IN_A_CHAPTER] if names != "one" else titles[n:1]
            text.append(f"@* Steps from {n}.\n@a\n" + "".join(f"{title}@;\n" for title in used))
        text.append(f"@ {COMMENTARY}{titles[n]}=\n{piece}\n")
    return "".join(text)


def macro_calls(lines):
    return "".join(f"x{n % 50} = NORM(a{n % 30}, b + {n});\n" for n in range(lines))


def macro_document(lines):
    return (
        "@c\n@ Macros nested three deep.\n"
        "@m TIMES(a, b) ((a) * (b))\n"
        "@m SQUARE(a) TIMES(a, a)\n"
        "@m NORM(a, b) (SQUARE(a) + SQUARE(b))\n"
        "@a\n" + macro_calls(lines)
    )


def macro_m4(lines):
    return (
        "define(`TIMES', `(($1) * ($2))')dnl\n"
        "define(`SQUARE', `TIMES($1, $1)')dnl\n"
        "define(`NORM', `(SQUARE($1) + SQUARE($2))')dnl\n" + macro_calls(lines)
    )

A change file adapts a document without touching it. This one is for places
where the week begins on Sunday; the section that it changes is marked in print.

@x
The week begins on Monday, as the international standard has it.

@d FIRST_WEEKDAY 1 /* Monday */
@d WEEKDAYS "Mo Tu We Th Fr Sa Su"
@y
The week begins on Sunday. (The document itself says Monday; these lines come
from a change file.)

@d FIRST_WEEKDAY 0 /* Sunday */
@d WEEKDAYS "Su Mo Tu We Th Fr Sa"
@z

// The words of TeX.

#pragma once

#include "core/vocabulary/word_list.hpp"

namespace mavo {

// clang-format off
// The primitives that define a control sequence...
inline constexpr WordList kTexDefiningWords = R"(
    \chardef \countdef \def \dimendef \edef \futurelet \gdef \let \xdef)";

// ...and the others, with two macros that are used like them.
inline constexpr WordList TEX_words = R"(
    \above \abovedisplayshortskip \abovedisplayskip \abovewithdelims \accent \adjdemerits
    \advance \afterassignment \aftergroup \atop \atopwithdelims \badness \baselineskip \batchmode
    \begingroup \belowdisplayshortskip \belowdisplayskip \binoppenalty \botmark \box \boxmaxdepth
    \brokenpenalty \catcode \char \cleaders \closein \closeout \clubpenalty \copy \count \cr
    \crcr \csname \day \deadcycles \defaulthyphenchar \defaultskewchar \delcode \delimiter
    \delimiterfactor \delimitershortfall \dimen \discretionary \displayindent \displaylimits
    \displaystyle \displaywidowpenalty \displaywidth \divide \doublehyphendemerits \dp \dump
    \eject \else \emergencystretch \end \endcsname \endgroup \endinput \endlinechar \eqno
    \errhelp \errmessage \errorcontextlines \errorstopmode \escapechar \everycr \everydisplay
    \everyhbox \everyjob \everymath \everypar \everyvbox \exhyphenpenalty \expandafter \fam \fi
    \finalhyphendemerits \firstmark \floatingpenalty \font \fontdimen \fontname \global
    \globaldefs \halign \hangafter \hangindent \hbadness \hbox \hfil \hfill \hfilneg \hfuzz
    \hoffset \holdinginserts \hrule \hsize \hskip \hss \ht \hyphenation \hyphenchar
    \hyphenpenalty \if \ifcase \ifcat \ifdim \ifeof \iffalse \ifhbox \ifhmode \ifinner \ifmmode
    \ifnum \ifodd \iftrue \ifvbox \ifvmode \ifvoid \ifx \ignorespaces \immediate \indent \input
    \inputlineno \insert \insertpenalties \interlinepenalty \jobname \kern \language \lastbox
    \lastkern \lastpenalty \lastskip \lccode \leaders \left \lefthyphenmin \leftskip \leqno
    \limits \linepenalty \lineskip \lineskiplimit \llap \long \looseness \lower \lowercase \mag
    \mark \mathaccent \mathbin \mathchar \mathchardef \mathchoice \mathclose \mathcode \mathinner
    \mathop \mathopen \mathord \mathpunct \mathrel \mathsurround \maxdeadcycles \maxdepth
    \meaning \medmuskip \message \mkern \month \moveleft \moveright \mskip \multiply \muskip
    \muskipdef \newlinechar \noalign \noboundary \noexpand \noindent \nolimits \nonscript
    \nonstopmode \nulldelimiterspace \nullfont \number \omit \openin \openout \or \outer \output
    \outputpenalty \over \overfullrule \overline \overwithdelims \pagedepth \pagefilllstretch
    \pagefillstretch \pagefilstretch \pagegoal \pageshrink \pagestretch \pagetotal \par
    \parfillskip \parindent \parshape \parskip \patterns \pausing \penalty \postdisplaypenalty
    \predisplaypenalty \predisplaysize \pretolerance \prevdepth \prevgraf \radical \raise \read
    \relax \relpenalty \right \righthyphenmin \rightskip \romannumeral \scriptfont
    \scriptscriptfont \scriptscriptstyle \scriptspace \scriptstyle \scrollmode \setbox
    \setlanguage \sfcode \shipout \show \showbox \showboxbreadth \showboxdepth \showlists
    \showthe \skewchar \skip \skipdef \spacefactor \spaceskip \span \special \splitbotmark
    \splitfirstmark \splitmaxdepth \splittopskip \string \tabskip \textfont \textstyle \the
    \thickmuskip \thinmuskip \time \toks \toksdef \tolerance \topmark \topskip \tracingcommands
    \tracinglostchars \tracingmacros \tracingonline \tracingoutput \tracingpages
    \tracingparagraphs \tracingrestores \tracingstats \uccode \uchyph \underline \unhbox \unhcopy
    \unkern \unpenalty \unskip \unvbox \unvcopy \uppercase \vadjust \valign \vbadness \vbox
    \vcenter \vfil \vfill \vfilneg \vfuzz \voffset \vrule \vsize \vskip \vsplit \vss \vtop \wd
    \widowpenalty \write \xleaders \xspaceskip \year)";

// What plain TeX defines.
inline constexpr WordList TEX_intrinsics = R"(
    \aa \AA \active \acute \advancepageno \ae \AE \aleph \allocationnumber \allowbreak \alpha
    \amalg \angle \approx \arccos \arcsin \arctan \arg \arrowvert \Arrowvert \ast \asymp \b
    \backslash \bar \beginsection \beta \bf \bffam \bgroup \big \Big \bigbreak \bigcap \bigcirc
    \bigcup \bigg \Bigg \biggl \Biggl \biggm \Biggm \biggr \Biggr \bigl \Bigl \bigm \Bigm
    \bigodot \bigoplus \bigotimes \bigr \Bigr \bigskip \bigskipamount \bigsqcup \bigtriangledown
    \bigtriangleup \biguplus \bigvee \bigwedge \bmod \bordermatrix \bot \bowtie \brace \braceld
    \bracelu \bracerd \braceru \bracevert \brack \break \breve \buildrel \bullet \bye \c \cal
    \cap \cases \cdot \cdotp \cdots \centering \centerline \check \chi \choose \circ \cleartabs
    \clubsuit \colon \cong \coprod \copyright \cos \cosh \cot \coth \csc \cup \d \dag \dagger
    \dashv \ddag \ddagger \ddot \ddots \deg \delta \Delta \det \diamond \diamondsuit \dim
    \displaylines \div \dospecials \dosupereject \dot \doteq \dotfill \dots \downarrow \Downarrow
    \downbracefill \egroup \eject \ell \empty \emptyset \endgraf \endinsert \endline \enskip
    \enspace \epsilon \eqalign \eqalignno \equiv \eta \exists \exp \filbreak \fivebf \fivei
    \fiverm \fivesy \flat \fmtname \fmtversion \folio \footins \footline \footnote \footnoterule
    \footstrut \forall \frenchspacing \frown \gamma \Gamma \gcd \ge \geq \gets \gg \goodbreak
    \grave \H \hang \hat \hbar \headline \heartsuit \hglue \hideskip \hidewidth \hom
    \hookleftarrow \hookrightarrow \hphantom \hrulefill \i \ialign \Im \imath \in \inf \infty
    \int \interdisplaylinepenalty \interfootnotelinepenalty \intop \iota \it \item \itemitem
    \iterate \itfam \j \jmath \joinrel \jot \kappa \ker \l \L \lambda \Lambda \land \langle
    \lbrace \lbrack \lceil \ldotp \ldots \le \leavevmode \leftarrow \Leftarrow \leftarrowfill
    \leftharpoondown \leftharpoonup \leftline \leftrightarrow \Leftrightarrow \leq \leqalignno
    \lfloor \lg \lgroup \lhook \lim \liminf \limsup \line \ll \llap \lmoustache \ln \lnot \log
    \loggingall \longleftarrow \Longleftarrow \longleftrightarrow \Longleftrightarrow \longmapsto
    \longrightarrow \Longrightarrow \loop \lor \lq \magnification \magstep \magstephalf
    \makefootline \makeheadline \mapsto \mapstochar \mathhexbox \mathpalette \mathstrut \matrix
    \max \maxdimen \medbreak \medskip \medskipamount \mid \midinsert \min \mit \models \mp
    \mscount \mu \multispan \nabla \narrower \natural \ne \nearrow \neg \negthinspace \neq
    \newbox \newcount \newdimen \newfam \newhelp \newif \newinsert \newlanguage \newmuskip
    \newread \newskip \newtoks \newwrite \ni \nobreak \nointerlineskip \nonfrenchspacing
    \nopagenumbers \normalbaselines \normalbaselineskip \normalbottom \normallineskip
    \normallineskiplimit \not \notin \nu \null \nwarrow \o \O \oalign \obeylines \obeyspaces
    \odot \oe \OE \offinterlineskip \oint \ointop \oldstyle \omega \Omega \ominus \ooalign
    \openup \oplus \Orb \oslash \otimes \overbrace \overleftarrow \overrightarrow \owns \P
    \pagebody \pagecontents \pageinsert \pageno \parallel \partial \perp \phantom \phi \Phi \pi
    \Pi \plainoutput \pm \pmatrix \pmod \Pr \prec \preceq \prime \proclaim \prod \propto \psi
    \Psi \qquad \quad \raggedbottom \raggedright \rangle \rbrace \rbrack \rceil \Re \relbar
    \Relbar \removelastskip \repeat \rfloor \rgroup \rho \rhook \rightarrow \Rightarrow
    \rightarrowfill \rightharpoondown \rightharpoonup \rightleftharpoons \rightline \rlap \rm
    \rmoustache \root \rootbox \rq \S \sb \searrow \sec \setminus \settabs \sevenbf \seveni
    \sevenrm \sevensy \sharp \showhyphens \sigma \Sigma \sim \simeq \sin \sinh \skew \sl \slash
    \slfam \smallbreak \smallint \smallskip \smallskipamount \smash \smile \sp \space \spadesuit
    \sqcap \sqcup \sqrt \sqsubseteq \sqsupseteq \ss \star \strut \strutbox \subset \subseteq
    \succ \succeq \sum \sup \supereject \supset \supseteq \surd \swarrow \t \tabalign \tabs
    \tabsdone \tabsyet \tan \tanh \tau \tenbf \tenex \teni \tenit \tenrm \tensl \tensy \tentt
    \TeX \textindent \theta \Theta \thinspace \tilde \times \to \top \topglue \topins \topinsert
    \tracingall \triangle \triangleleft \triangleright \tt \ttfam \ttraggedright \u \underbar
    \underbrace \uparrow \Uparrow \upbracefill \updownarrow \Updownarrow \uplus \upsilon \Upsilon
    \v \varepsilon \varphi \varpi \varrho \varsigma \vartheta \vdash \vdots \vec \vee \vert \Vert
    \vfootnote \vglue \vphantom \wedge \widehat \widetilde \wlog \wp \wr \xi \Xi \zeta)";
// clang-format on

}  // namespace mavo

# The front door; CMake does the work. Every target first installs the packages that it lacks.
#
#   make           the programs, in build/bin, and the manual, in build/doc
#   make test      the programs and all their tests
#   make example   the first example, extracted, run and typeset
#   make bench     times and memory, against gcc's preprocessor and m4, on core CORE
#   make fuzz      both programs under the fuzzer for MINUTES minutes

JOBS ?= $(shell nproc)
MINUTES ?= 20
CORE ?= $(shell expr $$(nproc) - 1)
MAKEFLAGS += --no-print-directory

.PHONY: all example test bench fuzz clean
.NOTPARALLEL:

all: build/Makefile
	cmake --build --preset release -j $(JOBS) --target programs manual

# The examples are built in a copy, with the programs and the TeX package of this tree.
example: packages-example all
	mkdir -p build/examples
	cp -pu examples/* build/examples
	PATH="$(CURDIR)/build/bin:$$PATH" TEXINPUTS=../../tex: \
	  $(MAKE) -C build/examples calendar calendar.pdf
	build/examples/calendar $$(date '+%m %Y')
	@echo "That was examples/calendar.duv. Now read it in build/examples/calendar.pdf"

test: packages-test build/Makefile
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

bench: packages-bench all
	taskset -c $(CORE) python3 -B bench/run.py build/bin build/bench

fuzz: packages-fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run build/fuzz $(MINUTES) $(JOBS)

clean:
	rm -rf build

build/Makefile: | packages-build
	cmake --preset release

packages-%:
	@tools/install-packages $*

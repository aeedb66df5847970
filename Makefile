# The front door; CMake does the work. Every target first installs the packages that it lacks.
#
#   make           the programs, in build/bin
#   make test      the programs and all their tests

JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all test clean
.NOTPARALLEL:

all: build/Makefile
	cmake --build --preset release -j $(JOBS) --target programs

test: packages-test build/Makefile
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

clean:
	rm -rf build

build/Makefile: | packages-build
	cmake --preset release

packages-%:
	@tools/install-packages $*

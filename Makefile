# One entry point for building, running and testing Quorrel.
#   make run     install what is missing, build, start the game
#   make test    install what is missing, build, run every test
#   make bench   build and run the benchmarks
#   make package build the .deb
#   make         build the game (and the tests) without touching the system
#   make install install the built game under PREFIX (/usr/local), into DESTDIR if set:
#                make install DESTDIR=/tmp/stage PREFIX=/usr
BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)
ifdef CI
override CMAKE_ARGS += -DQUORREL_WERROR=ON
endif

# Debian's packaging tools run this Makefile (dh's dh_auto_build runs `make`,
# dh_auto_install `make install DESTDIR=...`, dh_auto_test `make test`); dh marks each of
# those steps with DH_INTERNAL_BUILDFLAGS. There the game goes under /usr, as Debian's
# policy wants, nothing is installed from apt (the package's Build-Depends say what the
# build needs), and DEB_BUILD_OPTIONS is honoured: nocheck builds no tests, parallel=N
# sets the number of jobs.
ifneq ($(DH_INTERNAL_BUILDFLAGS),)
PACKAGE_BUILD := 1
endif
ifdef PACKAGE_BUILD
prefix ?= /usr
ifneq ($(filter nocheck,$(DEB_BUILD_OPTIONS)),)
override CMAKE_ARGS += -DBUILD_TESTING=OFF
endif
ifneq ($(filter parallel=%,$(DEB_BUILD_OPTIONS)),)
JOBS := $(patsubst parallel=%,%,$(filter parallel=%,$(DEB_BUILD_OPTIONS)))
endif
else
prefix ?= /usr/local
endif
PREFIX ?= $(prefix)

.PHONY: all deps configure build test check run bench assets package install clean

all: build

deps:
ifndef PACKAGE_BUILD
	@scripts/install-deps
endif

# Configure once; later builds only rebuild what changed.
$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

configure: $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The packages first, then the build: each step in turn, even under make -j.
test: deps
	@$(MAKE) --no-print-directory check

check: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: deps
	@$(MAKE) --no-print-directory build
	$(BUILD)/app/quorrel

bench: build
	scripts/run-benchmarks $(BUILD)

# Redraw the pictures in assets/ and the icons in dist/ from scripts/draw-assets.
assets: build
	$(BUILD)/scripts/draw-assets/draw_assets assets
	$(BUILD)/scripts/draw-assets/draw_assets --icons dist/icons

# Build the .deb: $(BUILD)/quorrel_<version>_<arch>.deb, the same bytes for the same
# sources (its time stamps are SOURCE_DATE_EPOCH, else the last commit's time).
package: build
	cmake --build $(BUILD) --target package

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

clean:
	rm -rf $(BUILD)

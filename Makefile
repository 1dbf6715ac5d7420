# One entry point for building, running and testing Quorrel.
#   make run     install what the game needs, build it alone, start it
#   make test    install what the tests need too, build everything, run every test
#   make bench   build and run the benchmarks
#   make package build the .deb
#   make         build the game (and the tests) without touching the system
#   make install install the built game under PREFIX (/usr/local), into DESTDIR if set:
#                make install DESTDIR=/tmp/stage PREFIX=/usr
BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)
CACHE := $(BUILD)/CMakeCache.txt
ifdef CI
override CMAKE_ARGS += -DQUORREL_WERROR=ON
endif

# Debian's packaging tools run this Makefile (dh's dh_auto_build runs `make`,
# dh_auto_install `make install DESTDIR=...`, dh_auto_test `make test`); dh marks each of
# those steps with DH_INTERNAL_BUILDFLAGS. There the game goes under /usr, as Debian's
# policy wants, nothing is installed from apt (dist/control's Build-Depends say what the
# build needs), and DEB_BUILD_OPTIONS is honoured: nocheck builds no tests, parallel=N
# sets the number of jobs, terse keeps the compiler lines out of the log.
ifneq ($(DH_INTERNAL_BUILDFLAGS),)
PACKAGE_BUILD := 1
endif
ifdef PACKAGE_BUILD
prefix ?= /usr
# Debian's flags decide: build type None adds nothing to what dpkg-buildflags gives, and
# CPPFLAGS, which CMake never reads, go in front of CXXFLAGS. No compiler launcher (such
# as ccache) but one the packager names. The benchmarks are not built.
override CMAKE_ARGS += -DCMAKE_BUILD_TYPE=None -DQUORREL_BENCH=OFF
export CXXFLAGS := $(CPPFLAGS) $(CXXFLAGS)
ifeq ($(origin CMAKE_CXX_COMPILER_LAUNCHER),undefined)
override CMAKE_ARGS += -DCMAKE_CXX_COMPILER_LAUNCHER=
endif
ifeq ($(filter terse,$(DEB_BUILD_OPTIONS)),)
override CMAKE_ARGS += -DCMAKE_VERBOSE_MAKEFILE=ON
endif
ifneq ($(filter nocheck,$(DEB_BUILD_OPTIONS)),)
override CMAKE_ARGS += -DBUILD_TESTING=OFF
endif
ifneq ($(filter parallel=%,$(DEB_BUILD_OPTIONS)),)
JOBS := $(patsubst parallel=%,%,$(filter parallel=%,$(DEB_BUILD_OPTIONS)))
endif
# The tests that run must run whole: one that cannot start its X server or bus fails.
export QUORREL_X11_REQUIRED := 1
export QUORREL_REQUIRE_ATSPI := 1
# Left out, and named, by their ctest labels: the test that takes the machine's own dpkg
# lock (system, CI's alone) and, but with the build profile pkg.quorrel.desktops, which
# brings their packages, those on whole desktops (GNOME's and KDE's window managers, the
# screen reader).
LEFT_OUT_LABELS := ^(system$(if $(filter pkg.quorrel.desktops,$(DEB_BUILD_PROFILES)),,|desktops))$$
else
prefix ?= /usr/local
endif
PREFIX ?= $(prefix)

.PHONY: all deps deps-run configure configure-tests build game test check run bench assets package install clean

all: build

deps:
ifndef PACKAGE_BUILD
	@scripts/install-deps
endif

deps-run:
ifndef PACKAGE_BUILD
	@scripts/install-deps --run
endif

# Configure once; later builds only rebuild what changed. A build that make run
# configured has no tests until make test turns them on.
$(CACHE):
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

configure: $(CACHE)

configure-tests:
	@if [ ! -f $(CACHE) ] || grep -qx 'BUILD_TESTING:BOOL=OFF' $(CACHE); then \
	  echo "cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_ARGS)"; \
	  cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_ARGS); fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone, in a build of its own when there is none yet: no tests, no benchmarks.
game:
	@[ -f $(CACHE) ] || { echo "cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF $(CMAKE_ARGS)"; \
	  cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF $(CMAKE_ARGS); }
	cmake --build $(BUILD) -j $(JOBS) --target quorrel

# The packages first, then the build: each step in turn, even under make -j.
test: deps
	@$(MAKE) --no-print-directory check

check: $(if $(PACKAGE_BUILD),,configure-tests)
	@$(MAKE) --no-print-directory build
ifdef LEFT_OUT_LABELS
	@echo "make check: left out of a package's tests (ctest labels $(LEFT_OUT_LABELS)):"
	@ctest --test-dir $(BUILD) -N -L '$(LEFT_OUT_LABELS)' | sed -n 's/^ *Test *#[0-9]*: /  /p'
endif
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) \
	  $(if $(LEFT_OUT_LABELS),-LE '$(LEFT_OUT_LABELS)')

run: deps-run
	@$(MAKE) --no-print-directory game
	$(BUILD)/app/quorrel

bench: configure-tests
	@$(MAKE) --no-print-directory build
	scripts/run-benchmarks $(BUILD)

# Redraw the pictures in assets/ and the icons in dist/ from scripts/draw-assets.
assets: configure-tests
	@$(MAKE) --no-print-directory build
	$(BUILD)/scripts/draw-assets/draw_assets assets
	$(BUILD)/scripts/draw-assets/draw_assets --icons dist/icons

# Build the .deb: $(BUILD)/quorrel_<version>_<arch>.deb, the same bytes for the same
# sources (its time stamps are SOURCE_DATE_EPOCH, else the last commit's time). CPack
# gives the archive's members the modes the umask gives them, so the umask is Debian's.
package: build
	umask 022 && cmake --build $(BUILD) --target package

# Debian's own files (the changelog in its format, the lintian override) go only into a
# package: the .deb and a dh build.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
ifdef PACKAGE_BUILD
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --component debian
endif

clean:
	rm -rf $(BUILD)

# One entry point for building, running and testing Quorrel.
#   make run     install what is missing, build, start the game
#   make test    install what is missing, build, run every test
#   make bench   build and run the benchmarks
#   make package build the .deb
BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)
ifdef CI
override CMAKE_ARGS += -DQUORREL_WERROR=ON
endif

.PHONY: all deps configure build test run bench assets package clean

all: build

deps:
	@scripts/install-deps

# Configure once; later builds only rebuild what changed.
$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/app/quorrel

bench: build
	scripts/run-benchmarks $(BUILD)

# Redraw the pictures in assets/ and the icons in dist/ from scripts/draw-assets.
assets: build
	$(BUILD)/scripts/draw-assets/draw_assets assets
	$(BUILD)/scripts/draw-assets/draw_assets --icons dist/icons

# Build the .deb: $(BUILD)/quorrel_<version>_<arch>.deb
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)

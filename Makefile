# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run run-editor test format clean

all: build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_EXTRA)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && ./Ludora

run-editor: build
	cd $(BUILD)/bin && ./Deckwright

# As root, the tests that skip as root run again as an unprivileged user.
test: build
	JOBS=$(JOBS) ./scripts/run-tests $(BUILD)

format:
	find platform common game editor tests resources -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)

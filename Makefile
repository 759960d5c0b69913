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

# Deletes the build but keeps what users keep in it: the sets folder bin/Ed and the game's
# settings bin/pairgame.ini.
clean:
	@if [ -d "$(BUILD)" ]; then \
	  find "$(BUILD)" -mindepth 1 -maxdepth 1 ! -name bin -exec rm -rf -- {} +; \
	  if [ -d "$(BUILD)/bin" ]; then \
	    find "$(BUILD)/bin" -mindepth 1 -maxdepth 1 ! -name Ed ! -name pairgame.ini \
	      -exec rm -rf -- {} +; \
	  fi; \
	  echo "Removed the build in $(BUILD); kept $(BUILD)/bin/Ed and $(BUILD)/bin/pairgame.ini"; \
	fi

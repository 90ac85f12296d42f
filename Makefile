# The two commands of the README. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build deps headless bench clean format

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/beamcaller $(ARGS)

headless: build
	@$(BUILD)/beamcaller --headless $(ARGS)

test: build
	@bash scripts/check-format.sh
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 1200

bench: build
	@$(BUILD)/beamcaller_bench
	@bash scripts/bench-frame.sh $(BUILD)

format:
	@bash scripts/check-format.sh fix

clean:
	@rm -rf $(BUILD)

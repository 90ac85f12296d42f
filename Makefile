# The two commands of the README. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
HOST ?= 127.0.0.1
PORT ?= 8080

.PHONY: run test build deps headless bench clean format web serve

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
	@python3 scripts/layer-report.py --check
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 1200
	@JOBS=$(JOBS) bash scripts/test-sanitized.sh $(BUILD)-asan

bench: build
	@bash scripts/bench-all.sh $(BUILD)

# The browser version: static files in $(BUILD)-web/site; `make serve` shows them on this machine.
web: deps
	@bash scripts/build-web.sh $(BUILD)-web

serve: web
	@echo "serving on http://127.0.0.1:$(PORT)/ (a phone on the same network: run with HOST=0.0.0.0)"
	@python3 -m http.server --bind $(HOST) --directory $(BUILD)-web/site $(PORT)

format:
	@bash scripts/check-format.sh fix

clean:
	@rm -rf $(BUILD)

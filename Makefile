# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
RUN_DIR ?= run
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench package clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXITILE_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The card keeps its word lists in the folder it starts in: $(RUN_DIR)/ here.
run: build
	mkdir -p $(RUN_DIR)
	cd $(RUN_DIR) && $(CURDIR)/$(BUILD_DIR)/lexitile

# Every test, built with the address and undefined-behaviour sanitizers.
test: deps
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEXITILE_SANITIZE=ON
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)
	cd $(TEST_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# A Debian package of the program in $(BUILD_DIR)/: install it with apt install ./lexitile_*.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXITILE_TESTS=OFF -DLEXITILE_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	cd build-bench/bench && for b in ./bench_*; do $$b; done

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) build-bench

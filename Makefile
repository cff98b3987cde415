# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
RUN_DIR ?= run
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench fuzz package format format-check translations clean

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

# Brings every translation file (translations/*.ts) up to date with the texts in the sources
# (lupdate): a new text appears in each file, unfinished, for a translator to fill in.
translations: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXITILE_TESTS=OFF
	cmake --build $(BUILD_DIR) --target update_translations

# A Debian package of the program in $(BUILD_DIR)/: install it with apt install ./lexitile_*.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXITILE_TESTS=OFF -DLEXITILE_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@cd build-bench/bench && for b in ./bench_*; do \
		echo "== $$b"; \
		if ! $$b; then echo "make bench: $$b failed or missed a goal" >&2; exit 1; fi; \
	done; echo "make bench: every bench met its goals"

# Every fuzzer in turn for FUZZ_SECONDS each, one process at a time, on a copy of its committed
# corpus (build-fuzz/corpus/); what one finds lands in build-fuzz/findings/ and fails the run.
# Keep a finding as a regression test by copying it into fuzz/corpus/<target>/.
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?= settings_file word_list_file ban_list_file answer_capture round_end output_queue irc_line \
	stored_json discord_text house_list extras_settings
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DLEXITILE_FUZZ=ON -DLEXITILE_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS)
	@mkdir -p build-fuzz/findings; failed=""; \
	for t in $(FUZZ_TARGETS); do \
		mkdir -p build-fuzz/corpus/$$t; cp -n fuzz/corpus/$$t/* build-fuzz/corpus/$$t/; \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s (log: build-fuzz/fuzz_$$t.log)"; \
		if build-fuzz/fuzz/fuzz_$$t build-fuzz/corpus/$$t -max_total_time=$(FUZZ_SECONDS) \
			-timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
			-artifact_prefix=build-fuzz/findings/$$t- >build-fuzz/fuzz_$$t.log 2>&1; then \
			grep -E '^(Done|stat::number_of_executed_units)' build-fuzz/fuzz_$$t.log; \
		else \
			failed="$$failed $$t"; grep -E 'ERROR|invariant|SUMMARY|Test unit written' build-fuzz/fuzz_$$t.log; \
		fi; \
	done; \
	if [ -n "$$failed" ]; then echo "Findings in:$$failed (inputs in build-fuzz/findings/)"; exit 1; fi; \
	echo "No findings."

# The tree as .clang-format wants it: `make format` rewrites, `make format-check` (run by CI)
# names every file that differs.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')
format: deps
	clang-format -i $(FORMAT_FILES)

format-check: deps
	clang-format --dry-run --Werror $(FORMAT_FILES)
	@echo "Every source file is formatted."

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) build-bench

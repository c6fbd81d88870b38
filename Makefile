# Pellora — the two commands a developer needs: `make run` and `make test`.
# Both install the Debian packages they need first (as root), or say how to.
#
#   make test       the normal suite, then the sanitizer suite, then a short run of every fuzzer,
#                   with the time each stage took printed at the end
#   make check      the normal build and suite only: the quick loop while working
#   make test-asan  the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#   make fuzz       every libFuzzer target for FUZZ_SECONDS seconds each (default 60)
#   make bench      the benchmark programs; they print figures and never fail on speed
#   make install    cmake --install into PREFIX (default ~/.local)
#   make package    the Debian package, $(BUILD)/pellora_<version>_<architecture>.deb
#   make translations  every catalogue brought up to date with the sources, then checked

BUILD        ?= build
ASAN_BUILD   ?= build-asan
FUZZ_BUILD   ?= build-fuzz
JOBS         ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS   ?=
FUZZ_SECONDS ?= 60
# The fuzz run that `make test` makes, per target.
TEST_FUZZ_SECONDS ?= 10
PREFIX       ?= $(HOME)/.local

# Build and test needs; fonts for the boxes and the help window; Xvfb and xdotool for the
# end-to-end test in a real X server; clang and its sanitizer and fuzzer runtimes for the fuzz
# targets; xcb and its XTEST extension for the benchmarks, which watch the X server and click into
# it as a mouse would; the desktop entry and AppStream validators for the install checks; ccache,
# so that a rebuild compiles only what changed; dpkg-dev and file, with which CPack computes the
# Debian package's dependencies (dpkg-shlibdeps on the programs that `file` finds), and lintian,
# Debian's own check of a package; weston and Qt's Wayland platform, to check the application id the
# game's windows carry on a Wayland desktop; Qt's private headers, with which the headless tests switch
# Qt's accessibility on as a screen reader's bridge would.
PACKAGES := cmake make ccache g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev \
            fonts-urw-base35 fonts-dejavu-core xvfb xauth xdotool x11-utils clang libclang-rt-14-dev \
            libxcb1-dev libxcb-xtest0-dev desktop-file-utils appstream dpkg-dev file lintian \
            weston qt6-wayland qt6-base-private-dev
# Qt Linguist's lupdate and lrelease, and its CMake functions, for the game's catalogues.
PACKAGES += qt6-l10n-tools qt6-tools-dev
# The pictures' words in every language are drawn at build time from named fonts, never the font
# configuration's fallback: DejaVu Sans (above) and URW Bookman draw Latin, Greek and Cyrillic, and
# DejaVu Sans Hebrew; Sawarabi Gothic (1.8 MB installed, some 4,500 kanji) draws Japanese, and
# WenQuanYi Micro Hei (5 MB, against 16 MB and up for the others with the Chinese forms) Simplified
# Chinese, each script's Han characters in their own forms.
PACKAGES += fonts-sawarabi-gothic fonts-wqy-microhei
# The screen reader test plays a whole game with Orca listening and a client of the accessibility
# bus: Orca itself, Debian's Python bindings of that bus, the bus with its registry, and
# dbus-run-session for a session bus of the test's own.
PACKAGES += orca python3-pyatspi at-spi2-core dbus-daemon
# gettext: the build merges the translations of the desktop entry and the AppStream metainfo into
# them with msgfmt, and desktop/po/update.sh extracts and updates their catalogues with xgettext and
# msgmerge; the metainfo's texts are found by the ITS rules that appstream (above) gives gettext.
PACKAGES += gettext

# Every report is fatal (-fno-sanitize-recover), so the suite fails on the first one.
# vptr is left out: its check reads the object's type information through a pipe, and the record
# tests that use up every file descriptor on purpose then get a false report from it (GCC 12).
# GCC warns of maybe-uninitialized values inside std::regex and std::function once the sanitizers
# instrument them, and its manual says the sanitizers raise that warning's false positives; it stays
# on in the normal build.
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined \
                  -fno-omit-frame-pointer -Wno-maybe-uninitialized
# The sanitizers' own advice: -O1 keeps their reports exact and their runs fast; line tables are all
# their backtraces need. The sanitizer build builds only what its suite runs: no benchmarks, no
# screenshot program, no package (an instrumented program is not one to ship).
SANITIZE_CMAKE := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
                  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
                  -DPELLORA_BENCH=OFF -DPELLORA_SHOWCASE=OFF -DPELLORA_PACKAGE_CHECKS=OFF
SUPPRESSIONS   := $(CURDIR)/tests/support
SANITIZE_ENV   := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
                  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                  LSAN_OPTIONS=suppressions=$(SUPPRESSIONS)/lsan.supp:print_suppressions=0

.PHONY: all deps build run check test test-asan fuzz bench install package translations clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get -o DPkg::Lock::Timeout=900 update && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Run as root:"; \
	    echo "  apt-get update && apt-get install -y --no-install-recommends$$missing"; \
	    exit 1; \
	  fi; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: deps
	$(MAKE) build
	cd $(BUILD) && ./pellora

# The suite checks the game's English words, whatever language the developer's desktop speaks; the
# tests of other languages set their own locale variables.
TEST_LOCALE := LANGUAGE= LC_ALL=C.UTF-8

check: deps
	$(MAKE) build
	cd $(BUILD) && $(TEST_LOCALE) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test: deps
	@bash tests/TimedStages.sh \
	  "normal build and suite" "$(MAKE) check" \
	  "sanitizer build and suite" "$(MAKE) test-asan" \
	  "fuzz build and runs" "$(MAKE) fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)"

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_ARGS) $(SANITIZE_CMAKE)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZE_ENV) $(TEST_LOCALE) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only the fuzz targets are built here: clang, libFuzzer, ASan and UBSan on the code they reach.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DPELLORA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target pellora_fuzzers
	cd $(FUZZ_BUILD) && FUZZ_SECONDS=$(FUZZ_SECONDS) \
	  ctest -L fuzz_run --output-on-failure --timeout $$(( $(FUZZ_SECONDS) + 300 ))
	@echo "Fuzz runs of $(FUZZ_SECONDS) s:"; cat $(FUZZ_BUILD)/fuzz/*/summary

# From the build folder, where the game finds its Images. The repaint, pick, start-up and idle figures
# need a real X server: a private Xvfb, so that the desktop the developer works on does not disturb them.
# The game played by ear opens an X server, a session bus and Orca of its own.
XVFB_RUN := xvfb-run -a -s "-screen 0 1280x1024x24"
bench: deps
	$(MAKE) build
	cd $(BUILD) && bench/pellora_bench_rules
	@echo
	cd $(BUILD) && bench/pellora_bench_turn
	@echo
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen bench/pellora_bench_window
	@echo
	cd $(BUILD) && QT_QPA_PLATFORM=xcb $(XVFB_RUN) bench/pellora_bench_window
	@echo
	cd $(BUILD) && $(XVFB_RUN) bench/pellora_bench_click ./pellora
	@echo
	cd $(BUILD) && LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C $(XVFB_RUN) bench/pellora_bench_startup ./pellora bench/pellora_empty_window
	@echo
	cd $(BUILD) && QT_SCALE_FACTOR=2 $(XVFB_RUN) bench/pellora_bench_startup ./pellora bench/pellora_empty_window
	@echo
	@echo "Start-up in German (LANG=de_DE.UTF-8): its catalogue and its pictures with words"
	cd $(BUILD) && LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 $(XVFB_RUN) bench/pellora_bench_startup ./pellora bench/pellora_empty_window
	@echo
	bench/translation_size.sh $(BUILD)
	@echo
	cd $(BUILD) && $(CURDIR)/bench/play_by_ear.sh ./pellora Images

install: deps
	$(MAKE) build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

# Packs what the normal build has built; the suite (make test) builds it again and checks it.
package: deps
	$(MAKE) build
	cd $(BUILD) && cpack --config CPackConfig.cmake
	@package=$$(sed -n 's/^PELLORA_PACKAGE_FILE:INTERNAL=//p' $(BUILD)/CMakeCache.txt); \
	  echo "$$package:"; dpkg-deb --field "$$package" Package Version Architecture Depends

# lupdate through the build's own target, which knows the sources; then the desktop entry's catalogues.
translations: deps
	$(MAKE) build
	cmake --build $(BUILD) --target pellora_catalogues_lupdate
	desktop/po/update.sh
	$(BUILD)/translations/pellora_catalogue_tool check translations/pellora_*.ts
	desktop/po/update.sh --check

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# Talewright: `make run` installs what is missing, builds and starts the
# program; `make test` builds and runs every test.
SHELL := /bin/bash
.ONESHELL:
.SHELLFLAGS := -eu -o pipefail -c

ROOT := $(CURDIR)
BUILD := $(ROOT)/build
NATIVE_BUILD := $(BUILD)/native
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Build settings shared by the shell and the pages; empty means "none".
TW_SERVICE_BASE ?=
TW_MAKER_DOMAIN ?=
TW_DOWNLOAD_HOST ?=
TW_RELEASE_PUBLIC_KEY ?=
export NEXT_PUBLIC_TW_SERVICE_BASE := $(TW_SERVICE_BASE)
export NEXT_PUBLIC_TW_MAKER_DOMAIN := $(TW_MAKER_DOMAIN)

DEB_PACKAGES := build-essential cmake pkg-config git ca-certificates \
  libgtk-3-dev libwebkit2gtk-4.1-dev webkit2gtk-driver \
  libsodium-dev libbrotli-dev libicu-dev nlohmann-json3-dev libspdlog-dev libgtest-dev libgmock-dev \
  xvfb xauth xdotool xclip xdg-utils chromium fonts-dejavu-core \
  pandoc epubcheck libxml2-utils libreoffice-writer-nogui poppler-utils jq python3 librsvg2-bin unzip python3-uno \
  python3-fonttools python3-brotli \
  hunspell default-jre-headless webp openbox x11-utils

.PHONY: run build deps web native test test-native test-web test-pages test-e2e bench guide-shots clean

run: build
	if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then
	  echo "No display found: starting Talewright under Xvfb (a virtual display)."
	  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$(BUILD)/talewright"
	fi
	exec "$(BUILD)/talewright"

build: deps web native

# Debian packages, installed only when one is missing.
deps:
	missing=$$(for p in $(DEB_PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || echo $$p; done)
	if ! command -v node >/dev/null || ! command -v npm >/dev/null; then missing="$$missing nodejs npm"; fi
	if [ -n "$$missing" ]; then
	  echo "Installing:$$missing"
	  $(SUDO) apt-get update
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing
	fi

web/node_modules/.installed: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund
	touch "$(ROOT)/$@"

web: web/node_modules/.installed
	cd web && node scripts/prepare-static.mjs && npx next build

native:
	cmake -S native -B "$(NATIVE_BUILD)" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_OUTPUT_DIR="$(BUILD)" \
	  -DTW_SERVICE_BASE="$(TW_SERVICE_BASE)" -DTW_MAKER_DOMAIN="$(TW_MAKER_DOMAIN)" \
	  -DTW_DOWNLOAD_HOST="$(TW_DOWNLOAD_HOST)" -DTW_RELEASE_PUBLIC_KEY="$(TW_RELEASE_PUBLIC_KEY)" >/dev/null
	cmake --build "$(NATIVE_BUILD)" -j$(JOBS)

test: build
	bash tests/run-all.sh

test-native: native
	cd "$(NATIVE_BUILD)" && ctest --output-on-failure -j$(JOBS)

bench: build
	bash bench/run.sh

# Captures the How-to Guide's screenshots from the running program (GUIDES="tour deadline" for some).
guide-shots: build
	xvfb-run -a -s "-screen 0 1600x1000x24" node tests/guide-shots/capture.mjs $(GUIDES)

clean:
	rm -rf "$(BUILD)" web/out web/.next

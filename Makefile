# The commands of the README. Each one installs what is missing first.
.PHONY: play test fuzz setup build package install clean web web-play web-package web-bench

# Where `make install` puts the game; PREFIX=~/.local installs it for one user without root.
PREFIX ?= /usr/local

play: build
	./build/app/novela

# Every test on the optimised build, then again on the sanitizer build (docs/testing.md). The
# browser build's tests (platform/web/tests) drive build-web/, so it is built first. The two
# builds share nothing but what setup installs, so they are made side by side: while one is in a
# step that keeps one core busy (a library's configure checks, a link), the other uses the rest.
test:
	@$(MAKE) --no-print-directory -j2 build web
	ctest --preset default
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug
	ctest --preset debug

# Every fuzzer for FUZZ_SECONDS, as many at once as there are cores, then how many inputs each
# tried (docs/testing.md). The corpora grow in the build folder from run to run.
FUZZ_SECONDS ?= 300
fuzz: build
	@NOVELA_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset default -L fuzz -j $$(nproc) --timeout $$(($(FUZZ_SECONDS) + 300)); \
	  status=$$?; grep -h '^fuzz: ' build/Testing/Temporary/LastTest.log; exit $$status

# build/novela_<version>_<arch>.deb, for `apt install ./build/novela_*.deb`.
package: build
	@cmake --build --preset default --target package

install: build
	cmake --install build --prefix $(PREFIX)

setup:
	@scripts/setup

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

# The browser build in build-web/: index.html, novela.js, novela.wasm and novela.data (docs/web.md).
# Its libraries are built once into a cache outside the tree (scripts/web/deps says where).
web: setup
	@libraries=$$(scripts/web/deps) && \
	  NODE_PATH=/usr/share/nodejs emcmake cmake --preset web -DNOVELA_WEB_LIBRARIES="$$libraries" >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build --preset web

# Serves build-web/ on 127.0.0.1 and prints the address to open.
web-play: web
	node scripts/web/serve.mjs build-web

# build-web/novela-web.zip: the page and its files, for any static web host.
web-package: web
	scripts/web/package build-web

# Time from navigation to the first drawn frame, and the sizes of the wasm and the data.
web-bench: web
	node platform/web/bench/first-frame.mjs build-web

clean:
	rm -rf build build-debug build-web

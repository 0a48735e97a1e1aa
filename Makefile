# The commands of the README. Each one installs what is missing first.
.PHONY: play test fuzz setup build package install clean

# Where `make install` puts the game; PREFIX=~/.local installs it for one user without root.
PREFIX ?= /usr/local

play: build
	./build/app/novela

# Every test on the optimised build, then again on the sanitizer build (docs/testing.md).
test: build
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

clean:
	rm -rf build build-debug

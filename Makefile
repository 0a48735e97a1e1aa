# The commands of the README. Each one installs what is missing first.
.PHONY: play test setup build package install clean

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

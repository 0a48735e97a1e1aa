# The two commands of the README. Each one installs what is missing first.
.PHONY: play test setup build clean

play: build
	./build/app/novela

test: build
	ctest --preset default

setup:
	@scripts/setup

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

clean:
	rm -rf build build-debug

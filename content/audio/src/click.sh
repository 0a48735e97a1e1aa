# A button: a tick of 2.5 kHz with a breath of noise, over in 25 milliseconds.
peak=-12
sx -n -r "$rate" -c 1 "$wav" synth 0.025 sine 2500 synth 0.025 pinknoise mix fade q 0.001 0.025 0.022 highpass 800

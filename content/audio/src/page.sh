# A dialogue line: a page turned, a short swish of bright noise over a soft flap.
peak=-9
sx -n -r "$rate" -c 1 swish.wav synth 0.28 pinknoise highpass 1500 fade q 0.06 0.28 0.2
sx -n -r "$rate" -c 1 flap.wav synth 0.08 brownnoise lowpass 400 fade q 0.005 0.08 0.06 pad 0.12 0
sx -m swish.wav flap.wav "$wav"

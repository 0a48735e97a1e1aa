# A payment: the drawer's thud, then the bell of the till ringing out.
peak=-3
sx -n -r "$rate" -c 1 drawer.wav synth 0.12 brownnoise lowpass 900 fade q 0.003 0.12 0.1
sx -n -r "$rate" -c 1 bell.wav synth 1.2 sine 2093 synth 1.2 sine mix 2637 synth 1.2 sine mix 4186 fade l 0.002 1.2 1.15 pad 0.07 0
sx -m drawer.wav bell.wav "$wav"

# The phone: two bursts of two bell tones, 1000 and 1250 Hz, shaken twenty times a second,
# then two seconds of quiet; it loops for as long as the phone rings, so it starts on a burst.
peak=-4
sx -n -r "$rate" -c 1 burst.wav synth 0.4 sine 1000 synth 0.4 sine mix 1250 tremolo 20 90 fade h 0.01 0.4 0.02
sx -n -r "$rate" -c 1 short.wav trim 0 0.2
sx -n -r "$rate" -c 1 long.wav trim 0 2.0
sx burst.wav short.wav burst.wav long.wav "$wav"

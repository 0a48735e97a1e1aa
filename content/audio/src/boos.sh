# A bad episode: five voices boo, low saws sliding down, filtered to an "oo", each a little
# late and a little off the others.
peak=-4
voices=()
n=0
for pitch in 150 163 171 184 197; do
  low=$((pitch * 4 / 5))
  sx -n -r "$rate" -c 1 "boo$n.wav" synth 2.2 sawtooth "$pitch:$low" lowpass 700 bandpass 350 2q tremolo 4.$n 25 \
     fade q 0.25 2.2 0.8 pad "0.$((n * 7 % 10))" 0
  voices+=("boo$n.wav")
  n=$((n + 1))
done
sx -m "${voices[@]}" "$wav"

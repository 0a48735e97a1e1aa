# A good episode: an audience claps, six layers of noise each shaken at its own rate so no
# beat is heard, swelling in and dying away over three seconds.
peak=-3
sx -n -r "$rate" -c 1 noise.wav synth 12 whitenoise
layers=()
n=0
for speed in 7.7 9.1 11.7 13.3 15.9 17.3; do
  sx noise.wav "clap$n.wav" trim "$n" 3.2 bandpass 1800 1.2q tremolo "$speed" 95
  layers+=("clap$n.wav")
  n=$((n + 1))
done
sx -m "${layers[@]}" "$wav" fade q 0.3 3.2 1.4

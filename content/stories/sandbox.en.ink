// The smallest story, to try the story tools on.
Hello, welcome to the studio. #locutor: Lupita #portrait: asistente #layout: left
Today we record the first episode.
* [Start now]
  Perfect, to work! #locutor: Lupita
* [Wait a little]
  As you wish, no hurry. #locutor: Lupita
- -> END

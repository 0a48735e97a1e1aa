// A political fixer offers a shady deal; Lupita answers what the player said.
Good afternoon. Do not say my name out loud. Just call me “Licenciado”. #locutor: El Licenciado #portrait: licenciado #layout: left
I represent some very dear friends in the Government. Simple people, who appreciate good television.
I only ask you a little favour: that your novela speaks nicely of our Candidate.
A leading man who votes right, a villain who criticises the opposition... little details, nothing more.
For your trouble there would be a yellow envelope. A chubby one. Do we have a deal?
* [I accept. Where do I sign?]
    No signatures! Here everything is by word of mouth. And words are carried off by the wind.
    The envelope? Ah, yes, the envelope... We will talk about that another day.
    Who were you talking to? You have the smile of someone who has just sold their soul... on credit. #locutor: Lupita #portrait: asistente #layout: right
    If you really mean to keep your word to him, the corruption buttons are on the script board. I saw nothing.
* [Not a chance! We make art here.]
    Art? How sweet. I had not heard that word inside a network for years.
    Keep my number. Well, I have no number. I am calling from a payphone.
    That's the spirit! That “Licenciado” has called half the network, and hardly anyone tells him no. #locutor: Lupita #portrait: asistente #layout: right
* [How chubby is the envelope?]
    Chubby as a party tamal. But the details, in person and without witnesses.
    Did you just ask how much is in the envelope? I heard nothing. Well, I did hear. But I am pretending I did not. #locutor: Lupita #portrait: asistente #layout: right
- -> END

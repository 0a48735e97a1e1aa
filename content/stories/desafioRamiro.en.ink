// Desafío: Don Ramiro complains again, and what he is told counts (tag "reaccion").
It is me again, Don Ramiro! I know you do not want to hear me, but you will. #locutor: Don Ramiro #portrait: fan_enojado_senor #layout: left
Yesterday the leading man married his mother-in-law's sister. Not even a family tree can make sense of it!
If it does not get better today, I am writing to the newspaper. The letter is ready, with a copy to the channel.
* [You are right. We will fix it.]
    That is more like it. I will tell my old friend to give it another chance. #reaccion: aplauso
* [If you do not like it, change the channel.]
    Oh, how charming! I am posting that letter right now. #reaccion: queja
* [Why not write to us instead?]
    To you? Well... but if you do not answer, it goes to the newspaper.
- Good afternoon. And sort out the mother-in-law business.
-> END

// A businessman wants his nephew as the leading man and his sodas on screen.
Hello, hello! This is Chucho Maldonado, owner of Burbujita Sodas. Surely you know me: everybody knows me. #locutor: Don Chucho #portrait: don_chucho #layout: left
I am calling about my nephew Dylan. Tall, handsome and very talented at... standing.
I want Dylan to be the leading man. And in every love scene somebody should drink an ice-cold Burbujita.
You help me and I am very grateful. Very, very grateful. Do you understand me?
* [It's a deal, Don Chucho.]
    That's it! Dylan will be so happy. Well, he is always happy; he does not think much.
* [Our casting is clean.]
    Clean? Even your curtains have stains! All right, all right, do not get angry with me.
    Dylan is going to cry. He cries very badly, by the way. That is why I wanted him to take lessons.
* [Can Dylan act?]
    He can smile. And with the light in front of him, he smiles even better. What more do you want from a leading man?
- That Dylan came to reception yesterday. He tripped over the door. Twice. #locutor: Lupita #portrait: asistente #layout: right
Cheers with Burbujita! Bubbles that make you fall in love! #locutor: Don Chucho #portrait: don_chucho #layout: left
-> END

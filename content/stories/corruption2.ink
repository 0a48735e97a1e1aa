// Un empresario quiere a su sobrino de galán y sus refrescos en pantalla.
¡Qué tal, qué tal! Habla Chucho Maldonado, dueño de Refrescos Burbujita. Seguro me conoce: todos me conocen. #locutor: Don Chucho #portrait: don_chucho #layout: left
Le hablo por mi sobrino Dylan. Alto, guapo y con mucho talento para... estar parado.
Quiero que Dylan sea el galán. Y que en cada escena de amor alguien se tome un Burbujita bien frío.
Usted me ayuda y yo soy muy agradecido. Muy, muy agradecido. ¿Me entiende?
* [Trato hecho, Don Chucho.]
    ¡Eso! Dylan se va a poner feliz. Bueno, siempre está feliz; no piensa mucho.
* [Aquí el casting es limpio.]
    ¿Limpio? ¡Si hasta sus cortinas tienen manchas! Ya, ya, no se me enoje.
    Dylan va a llorar. Llora muy mal, por cierto. Por eso quería que le dieran clases.
* [¿Dylan sabe actuar?]
    Sabe sonreír. Y con luz de frente, sonríe todavía mejor. ¿Qué más quiere de un galán?
- Ese tal Dylan vino ayer a recepción. Se tropezó con la puerta. Dos veces. #locutor: Lupita #portrait: asistente #layout: right
¡Salud con Burbujita! ¡Burbujas que enamoran! #locutor: Don Chucho #portrait: don_chucho #layout: left
-> END

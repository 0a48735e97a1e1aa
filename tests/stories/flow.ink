-> start

=== start ===
Start of the flow.
-> start.inner

= inner
Inside a stitch.
-> tunnel_a ->
Back from tunnel A.
-> tunnel_b ->
Never printed.

=== tunnel_a ===
In tunnel A.
-> tunnel_nested ->
Leaving tunnel A.
->->

=== tunnel_nested ===
Deep in a nested tunnel.
->->

=== tunnel_b ===
In tunnel B.
->-> redirected

=== other ===
In other knot.
-> END

=== redirected ===
Redirected out of tunnel B.
-> other

-> main
=== main ===
Main content.
<- side_options
<- more_options
* [Main choice] Main chosen.
- -> END

=== side_options ===
Side text.
* [Side choice] Side chosen.
  -> END

=== more_options ===
* [More choice] More chosen.
  -> END

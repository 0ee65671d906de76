// System names of user tasks and functions with digits, underscores and dollar signs inside,
// called as tasks with and without arguments and as functions in expressions, beside
// identifiers holding dollar signs in every position but the first.
module q4_usn_top;
  int x, a$, b$$c, d_$1;
  initial begin
    $my_pli(x);
    $my_pli;
    $pli$2_task(x, , "s");
    x = $my$fn(1) + $f2_3();
    a$ = $user_value;
    b$$c = a$ + d_$1;
    if ($user_flag(x, a$)) $user_note("flag");
  end
endmodule

// Productions with a return type whose value is read through the production name, a void
// production, default arguments of a production and a randsequence without a start name.
module st_rseq_values;
  int total;
  initial begin
    randsequence ()
      start : add_two;
      add_two : num num { total = num[1] + num[2]; };
      int num : one { return 1; } | two { return 2; };
      one : { };
      two : { };
    endsequence
    randsequence (main)
      main : say ("x") say;
      void say (string s = "d") : { $display(s); };
    endsequence
  end
endmodule

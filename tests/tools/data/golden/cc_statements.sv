// Statements of randsequence productions and calls: break and return end a production,
// continue does not; only tasks, functions and productions are called as statements.
module statements;
  int x;
  task t(); endtask
  initial begin
    randsequence (main)
      main : first second last;
      first : { x = 1; };
      second : { if (x > 0) break; x = 2; };
      last : { return; };
    endsequence
    randsequence (top)
      top : { continue; };
    endsequence
    t();
    x();
  end
endmodule

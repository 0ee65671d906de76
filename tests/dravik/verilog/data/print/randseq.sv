// Randsequence productions with weights and code blocks.
module rs;
  int x;
  initial begin
    randsequence (main)
      main : first second | second := 2;
      first : { x = 1; };
      second : { x = 2; };
    endsequence
  end
endmodule

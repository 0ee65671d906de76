// Randsequence productions whose code block declares variables and holds no statement,
// and an if production without an else.
module rs_cdi_top;
  int picks;
  bit deep;
  initial begin
    randsequence (main)
      main : setup body finish;
      setup : { int scratch; } ;
      body : if (deep) nested | shallow;
      nested : { picks += 2; } if (picks > 4) shallow;
      shallow : { picks++; };
      finish : { };
    endsequence
  end
endmodule

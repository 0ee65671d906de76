// Rarer alternatives of the randsequence grammar: data declarations inside code blocks, a
// weight followed by a code block, weights given by a parameter, a package constant and an
// expression, and a case default written without its colon.
package st_rs_weights;
  localparam int HEAVY = 5;
endpackage
module st_rs_alts;
  parameter int LIGHT = 1;
  int n, sel;
  initial begin
    randsequence (go)
      go : first second third;
      first : a := LIGHT { n++; } | b := st_rs_weights::HEAVY { n += 2; } | c := (LIGHT + 1);
      second : case (sel)
                 0 : a;
                 default b;
               endcase;
      third : { int local_n = n * 2; string tag = "t"; $display("%s %0d", tag, local_n); };
      a : { int t; t = n; sel = t % 2; };
      b : { sel = 1; };
      c : { };
    endsequence
  end
endmodule

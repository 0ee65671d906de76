// White space of every kind: lines ended by carriage return and line feed, form feeds
// between items and inside expressions, tabs for indentation and between tokens, a
// string holding a tab, and a file that ends in a line comment without a line end.
module q4_cfw_top;
	logic	a, b;
  logic [3:0]	v;
  string s = "tab	here";
  assign a = b& v[0];
  always_comb begin
		v = {	b, a, b, a	};
  end
endmodule
// the end, no line end after this comment
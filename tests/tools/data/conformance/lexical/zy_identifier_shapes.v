// mode: v95
// Identifiers of unusual shapes: a lone underscore, underscores and digits only after the
// first character, trailing dollars, an escaped single letter that names the same net as the
// plain letter, escaped keywords as names of nets, ports, instances and blocks, and escaped
// names that hold dots and brackets used in hierarchical paths.
module zy_idshape_leaf (\module , \x[1] , _);
  input \module ;
  output \x[1] ;
  output _;
  assign \x[1] = \module ;
  assign _ = ~\module ;
endmodule

module zy_identifier_shapes;
  wire _, __, _1, a$, a$$, a$_$, \b ;
  reg \initial , \reg ;
  wire b_seen;
  assign b = 1'b1;
  assign b_seen = \b ;
  zy_idshape_leaf \always (.\module (\initial ), .\x[1] (a$), ._(_));
  zy_idshape_leaf \u.1 (\reg , a$$, __);
  initial begin : \begin
    \initial = 1'b0;
    \reg = 1'b1;
    #1 if (\always .\x[1] !== 1'b0 || \u.1 ._ !== 1'b0 || b_seen !== 1'b1) $display("FAILED");
    $display("PASSED");
  end
endmodule

// Escaped identifiers as unit, port, instance, net, block and parameter names, used through
// hierarchical paths and in port connections by name and by .name, with escaped names that
// spell keywords, operators and plain names.
module \mw.esc+child (input logic \in[0] , output logic \out-1 );
  parameter int \p*w = 1;
  assign \out-1 = \in[0] ;
endmodule

module mw_escaped_names_paths (input logic a, output logic y, z);
  logic \module , \a+b , \plain ;
  logic \in[0] ;
  assign \in[0] = a;
  \mw.esc+child #(.\p*w (2)) \inst#1 (.\in[0] , .\out-1 (\a+b ));
  for (genvar i = 0; i < 1; i++) begin : \blk.name
    logic \w~ ;
    assign \w~ = \a+b ;
  end
  assign \module = \blk.name [0].\w~ ;
  assign \plain = plain_alias(\module );
  function automatic logic plain_alias(logic v);
    return v;
  endfunction
  assign y = \plain ;
  assign z = \inst#1 .\out-1 ;
endmodule

// Escaped names with odd characters at every position, names with $ and digits after the first
// character, a very long name, escaped names for ports, instances, parameters, blocks and
// tasks, an escaped keyword, and hierarchical paths through escaped instance names.
module \zy-esc.cell* (\in+ , \out[0] );
  input \in+ ;
  output \out[0] ;
  parameter \W# = 1;
  assign \out[0] = ~\in+ ;
endmodule

module zy_escaped_odd_names;
  wire a$b, a_$1, \1st , \end , \{brace} , \a\b , \~!@#%^&*()_+=-`[]{}|;:'",.<>/? ;
  reg zy_a_very_long_identifier_name_that_keeps_going_well_beyond_what_anyone_would_type_by_hand_0123456789_abcdefghijklmnopqrstuvwxyz;
  wire \$notsys ;
  \zy-esc.cell* #(.\W# (1)) \inst(1) (.\in+ (a$b), .\out[0] (\1st ));
  \zy-esc.cell* \u.v (\end , \{brace} );
  assign \end = a_$1;
  assign \$notsys = \inst(1) .\in+ ;
  task \do.it ;
    zy_a_very_long_identifier_name_that_keeps_going_well_beyond_what_anyone_would_type_by_hand_0123456789_abcdefghijklmnopqrstuvwxyz = 1'b1;
  endtask
  initial begin : \blk:1
    \do.it ;
    #1 if (\zy_escaped_odd_names .\u.v .\out[0] !== ~\end ) $display("FAILED");
    $display("PASSED");
  end
  wire \plain_is_same = 1'b0;
  wire plain = plain_is_same;
endmodule

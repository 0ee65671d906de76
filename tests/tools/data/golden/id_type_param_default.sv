// A type parameter whose default names no known type; a known one is clean.
module m #(parameter type T = undeclared_t, parameter type U = logic [3:0]) ();
endmodule

// A name the built-in package std does not declare is refused through its class.
module std_misuse;
  int z;
  initial z = process::nosuch();
endmodule

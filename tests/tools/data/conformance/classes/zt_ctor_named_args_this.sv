// Constructors taking arguments by name, and 'this' telling members from the arguments of the
// same name; a subclass passing its arguments on by name.
module c46_named_ctor;
  class link;
    int speed;
    bit duplex;
    string name;
    function new(string name = "link", int speed = 1000, bit duplex = 1);
      this.name = name;
      this.speed = speed;
      this.duplex = duplex;
    endfunction
  endclass

  class slow_link extends link;
    function new(string name = "slow");
      super.new(.duplex(0), .name(name), .speed(10));
    endfunction
  endclass

  link a = new(.speed(100));
  link b = new("b", .duplex(0));
  slow_link s = new(.name("s"));
  initial $display("%s %0d %b / %s %b / %s %0d", a.name, a.speed, a.duplex, b.name, b.duplex, s.name, s.speed);
endmodule

module cl_basic;
  class Packet;
    int id;
    logic [7:0] data;
    static int count = 0;
    local int secret;
    protected int prot;
    const int LIMIT = 10;
    function new(int id = 0);
      this.id = id;
      count++;
    endfunction
    function int get_secret();
      return secret;
    endfunction
    static function int get_count();
      return count;
    endfunction
    task run();
      #1 data = 8'h1;
    endtask
  endclass
  Packet p1, p2;
  int n;
  initial begin
    p1 = new(5);
    p2 = new p1;
    p2 = p1;
    n = Packet::get_count();
    n = p1.get_secret();
    n = Packet::count;
    p1.run();
    if (p1 != null && p1 == p2) n++;
    p1 = null;
  end
endmodule

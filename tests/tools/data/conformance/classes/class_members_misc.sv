module cl_members;
  class Cfg;
    rand bit [3:0] mode;
    const int id;
    static const int MAX = 4;
    local static int created;
    event done;
    int arr [3] = '{1, 2, 3};
    function new(int i = 0);
      id = i;
      created++;
    endfunction
    function Cfg copy();
      Cfg c = new this;
      return c;
    endfunction
    task wait_done(); @done; endtask
    function automatic int sum();
      int s = 0;
      foreach (arr[i]) s += arr[i];
      return s;
    endfunction
  endclass
  Cfg a, b;
  int n;
  initial begin
    a = new(.i(3));
    b = a.copy();
    n = b.sum() + Cfg::MAX + a.id;
    fork a.wait_done(); join_none
    -> a.done;
  end
endmodule

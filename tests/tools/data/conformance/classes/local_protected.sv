// local and protected members and methods reached from the class, a derived class and the same class's other objects.
module cl_local_prot;
  class acct_c;
    local int balance;
    protected int limit = 10;
    function bit same(acct_c other); return other.balance == balance; endfunction
    protected function void set(int b); balance = b; endfunction
  endclass
  class sav_c extends acct_c;
    function void open(); limit = 20; set(limit); endfunction
  endclass
  sav_c s;
  initial begin
    s = new;
    s.open();
    void'(s.same(s));
  end
endmodule

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity axil_regs is
  generic (N_REGS : positive := 4; RESET_VALUES : slv32_array := (0 to 3 => x"00000000"));
  port (
    aclk, aresetn : in std_logic;
    m2s : in axil_m2s;
    s2m : out axil_s2m;
    regs : out slv32_array(0 to N_REGS - 1)
  );
end entity;

architecture rtl of axil_regs is
  type state_t is (S_IDLE, S_WRITE, S_WRESP, S_READ);
  type ctl_t is record
    state : state_t;
    addr  : unsigned(11 downto 2);
    bus_o : axil_s2m;
    regs  : slv32_array(0 to N_REGS - 1);
  end record;
  signal r : ctl_t;
  function reg_index(a : unsigned) return natural is
  begin
    if to_integer(a) < N_REGS then
      return to_integer(a);
    end if;
    return 0;
  end function;
begin
  s2m <= r.bus_o;
  regs <= r.regs;

  process (aclk)
    variable idx : natural range 0 to N_REGS - 1;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        r.state <= S_IDLE;
        r.bus_o <= AXIL_S2M_IDLE;
        for i in 0 to N_REGS - 1 loop
          if i <= RESET_VALUES'high then r.regs(i) <= RESET_VALUES(i); else r.regs(i) <= (others => '0'); end if;
        end loop;
      else
        case r.state is
          when S_IDLE =>
            r.bus_o.rvalid <= '0';
            r.bus_o.bvalid <= '0';
            if m2s.awvalid = '1' and m2s.wvalid = '1' then
              r.addr <= unsigned(m2s.awaddr(11 downto 2));
              r.bus_o.awready <= '1';
              r.bus_o.wready <= '1';
              r.state <= S_WRITE;
            elsif m2s.arvalid = '1' then
              r.addr <= unsigned(m2s.araddr(11 downto 2));
              r.bus_o.arready <= '1';
              r.state <= S_READ;
            end if;
          when S_WRITE =>
            r.bus_o.awready <= '0';
            r.bus_o.wready <= '0';
            idx := reg_index(r.addr);
            for b in 0 to 3 loop
              if m2s.wstrb(b) = '1' then
                r.regs(idx)(8 * b + 7 downto 8 * b) <= m2s.wdata(8 * b + 7 downto 8 * b);
              end if;
            end loop;
            r.bus_o.bresp <= "00" when to_integer(r.addr) < N_REGS else "10";
            r.bus_o.bvalid <= '1';
            r.state <= S_WRESP;
          when S_WRESP =>
            if m2s.bready = '1' then
              r.bus_o.bvalid <= '0';
              r.state <= S_IDLE;
            end if;
          when S_READ =>
            r.bus_o.arready <= '0';
            r.bus_o.rdata <= r.regs(reg_index(r.addr));
            r.bus_o.rresp <= (others => '0');
            r.bus_o.rvalid <= '1';
            if m2s.rready = '1' and r.bus_o.rvalid = '1' then
              r.bus_o.rvalid <= '0';
              r.state <= S_IDLE;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

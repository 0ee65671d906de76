library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gpt_pkg.all;

entity gptimer is
  generic (pindex : integer := 0; ntimers : integer range 1 to 7 := DEF_TIMERS; sbits : integer := 8);
  port (rst : in std_ulogic; clk : in std_ulogic; gpti : in gpt_in_type; gpto : out gpt_out_type);
end;

architecture rtl of gptimer is
  type reg_type is record
    scaler  : unsigned(sbits - 1 downto 0);
    reload  : unsigned(sbits - 1 downto 0);
    tick    : std_ulogic;
    tsel    : integer range 0 to ntimers - 1;
    timers  : timer_array(1 to ntimers);
    irq     : std_logic_vector(NTIMERS - 1 downto 0);
  end record;

  constant RES : reg_type := (scaler => (others => '1'), reload => (others => '1'), tick => '0', tsel => 0,
                              timers => (others => timer_none), irq => (others => '0'));
  signal r, rin : reg_type;
begin
  comb : process (rst, r, gpti)
    variable v      : reg_type;
    variable scaler : unsigned(sbits downto 0);
    variable readdata : std_logic_vector(31 downto 0);
    variable z : std_ulogic;
  begin
    v := r;
    v.tick := '0';
    readdata := (others => '0');
    scaler := ('0' & r.scaler) - 1;
    if scaler(sbits) = '1' then
      v.scaler := r.reload;
      v.tick := '1';
    else
      v.scaler := scaler(sbits - 1 downto 0);
    end if;
    if r.tick = '1' then
      for i in 1 to ntimers loop
        if r.timers(i).enable = '1' then
          z := '0';
          if r.timers(i).value = 0 then z := '1'; end if;
          if z = '1' and r.timers(i).reload = '1' then
            v.timers(i).value := r.timers(i).rld_val;
          else
            v.timers(i).value := r.timers(i).value - 1;
          end if;
          if i <= NTIMERS then v.irq(i - 1) := z; end if;
        end if;
      end loop;
    end if;
    case gpti.addr(7 downto 4) is
      when "0000" =>
        case gpti.addr(3 downto 2) is
          when "00" => readdata(sbits - 1 downto 0) := std_logic_vector(r.scaler);
          when "01" => readdata(sbits - 1 downto 0) := std_logic_vector(r.reload);
          when others => readdata(2 downto 0) := std_logic_vector(to_unsigned(ntimers, 3));
        end case;
      when others =>
        for i in 1 to ntimers loop
          if to_integer(unsigned(gpti.addr(6 downto 4))) = i then
            case gpti.addr(3 downto 2) is
              when "00" => readdata(15 downto 0) := std_logic_vector(r.timers(i).value);
              when "01" => readdata(15 downto 0) := std_logic_vector(r.timers(i).rld_val);
              when others => readdata(1 downto 0) := r.timers(i).reload & r.timers(i).enable;
            end case;
          end if;
        end loop;
    end case;
    if gpti.sel = '1' and gpti.write = '1' then
      if gpti.addr(7 downto 4) = "0000" then
        v.reload := unsigned(gpti.wdata(sbits - 1 downto 0));
      else
        for i in 1 to ntimers loop
          if to_integer(unsigned(gpti.addr(6 downto 4))) = i then
            v.timers(i).rld_val := unsigned(gpti.wdata(15 downto 0));
            v.timers(i).enable := gpti.wdata(0);
            v.timers(i).reload := gpti.wdata(1);
          end if;
        end loop;
      end if;
    end if;
    if rst = '0' then
      v := RES;
    end if;
    rin <= v;
    gpto.rdata <= readdata;
    gpto.irq <= r.irq;
  end process;

  regs : process (clk)
  begin
    if rising_edge(clk) then
      r <= rin;
    end if;
  end process;
end;

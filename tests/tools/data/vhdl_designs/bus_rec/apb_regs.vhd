library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.apb_pkg.all;

entity apb_regs is
  generic (REG_MAP : reg_map_t := DEFAULT_MAP; BASE : natural := 0);
  port (
    pclk    : in  std_ulogic;
    presetn : in  std_ulogic;
    req     : in  apb_req_t;
    rsp     : out apb_rsp_t;
    regs_o  : out std_ulogic_vector(REG_MAP'length * APB_DATA_W - 1 downto 0)
  );
end entity;

architecture rtl of apb_regs is
  type regs_t is array (REG_MAP'range) of std_ulogic_vector(APB_DATA_W - 1 downto 0);
  signal regs : regs_t;
begin
  process (pclk, presetn)
  begin
    if presetn = '0' then
      for i in REG_MAP'range loop
        regs(i) <= REG_MAP(i).reset;
      end loop;
      rsp <= APB_RSP_IDLE;
    elsif rising_edge(pclk) then
      rsp <= (prdata => (others => '0'), others => '0');
      rsp.pready <= '1';
      for i in REG_MAP'range loop
        if REG_MAP(i).rw and apb_write(req, BASE + REG_MAP(i).offset) then
          for b in 0 to APB_DATA_W / 8 - 1 loop
            if req.pstrb(b) = '1' then
              regs(i)(8 * b + 7 downto 8 * b) <= req.pwdata(8 * b + 7 downto 8 * b);
            end if;
          end loop;
        end if;
        if apb_read(req, BASE + REG_MAP(i).offset) then
          rsp.prdata <= regs(i);
        end if;
      end loop;
    end if;
  end process;

  g_out : for i in REG_MAP'range generate
    regs_o((i - REG_MAP'low + 1) * APB_DATA_W - 1 downto (i - REG_MAP'low) * APB_DATA_W) <= regs(i);
  end generate;
end architecture;
